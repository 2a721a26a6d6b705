/*
 * Refuses only text longer than both the limit and the last accepted length: after 12 characters,
 * 13 fails.
 */
#include "shell/ventanas/LimiteTecleado.h"

LimiteTecleado::LimiteTecleado(int maximo, QObject* padre) : QValidator(padre), m_maximo(maximo) {}

QValidator::State LimiteTecleado::validate(QString& entrada, int& /*posicion*/) const
{
    if (entrada.size() > m_maximo && entrada.size() > m_largo)
        return Invalid;
    m_largo = entrada.size();
    return Acceptable;
}
