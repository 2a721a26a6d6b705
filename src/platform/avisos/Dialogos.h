#pragma once

class QDialog;

// Modal windows open only through this seam, so that tests drive them without a nested event loop.
class Dialogos
{
public:
    virtual ~Dialogos() = default;
    virtual int ejecuta(QDialog& dialogo) = 0;
};

class DialogosQt final : public Dialogos
{
public:
    int ejecuta(QDialog& dialogo) override;
};
