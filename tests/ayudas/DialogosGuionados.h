#pragma once

#include "platform/avisos/Dialogos.h"

#include <QDialog>

#include <deque>
#include <functional>

#include <gtest/gtest.h>

// For tests: each modal showing runs the next script on the real dialog instead of a nested event loop,
// and gives the dialog's result. A showing with no script left fails the test, and so does a script
// left unused.
class DialogosGuionados final : public Dialogos
{
public:
    using Guion = std::function<void(QDialog&)>;

    ~DialogosGuionados() override { EXPECT_TRUE(m_guiones.empty()) << "guiones sin usar: " << m_guiones.size(); }

    void agrega(Guion guion) { m_guiones.push_back(std::move(guion)); }
    int mostrados() const { return m_mostrados; }

    int ejecuta(QDialog& dialogo) override
    {
        ++m_mostrados;
        dialogo.setResult(QDialog::Rejected);
        if (m_guiones.empty()) {
            ADD_FAILURE() << "diálogo inesperado: " << dialogo.objectName().toStdString();
            return QDialog::Rejected;
        }
        Guion guion = std::move(m_guiones.front());
        m_guiones.pop_front();
        guion(dialogo);
        return dialogo.result();
    }

private:
    std::deque<Guion> m_guiones;
    int m_mostrados = 0;
};
