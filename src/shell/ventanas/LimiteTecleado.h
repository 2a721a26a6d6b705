#pragma once

#include <QValidator>

// A limit on what the user types into a field, never on what the program puts there: typing may not
// make the text longer than the limit, nor longer than a text the program set. Whatever the program
// sets is shown and kept whole.
class LimiteTecleado final : public QValidator
{
public:
    LimiteTecleado(int maximo, QObject* padre);

    // A text the program is about to put into the field.
    void admite(const QString& texto) { m_largo = texto.size(); }

    State validate(QString& entrada, int& posicion) const override;

private:
    qsizetype m_maximo;
    // The length of the text the field holds now.
    mutable qsizetype m_largo = 0;
};
