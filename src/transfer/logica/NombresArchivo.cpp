#include "transfer/logica/NombresArchivo.h"

#include <QRegularExpression>

QChar NombresArchivo::tipo(const QString& nombre)
{
    return nombre.isEmpty() ? QChar() : nombre.front().toUpper();
}

QString NombresArchivo::patente(const QString& nombre)
{
    return nombre.mid(1, 4);
}

QString NombresArchivo::cola(const QString& nombre)
{
    return nombre.mid(1);
}

QString NombresArchivo::raiz(const QString& nombre)
{
    return nombre.left(qMax<qsizetype>(0, nombre.size() - 3));
}

Resultado<bool> NombresArchivo::esDelDia(const QString& nombre, int diaJuliano)
{
    if (nombre.size() < 3)
        return Error{NumeroError::ARGUMENTO_INVALIDO,
                     QStringLiteral("Argumento no válido: el nombre '%1' no lleva el día del año.").arg(nombre)};
    bool esNumero = false;
    const int dia = nombre.right(3).trimmed().toInt(&esNumero);
    if (!esNumero)
        return Error{
            NumeroError::TIPOS_NO_COINCIDEN,
            QStringLiteral("No coinciden los tipos: el nombre '%1' no termina en un día del año.").arg(nombre)};
    return dia == diaJuliano;
}

bool NombresArchivo::pareceArchivoEnviado(const QString& nombre)
{
    static const QRegularExpression FORMA(QStringLiteral("^[MESCDP][0-9]{7}\\.[0-9]{3}$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return FORMA.match(nombre).hasMatch();
}

QString Ruta_Remota(int Modo, const QString& Archivo)
{
    const bool primera = Modo == 1;
    switch (NombresArchivo::tipo(Archivo).unicode()) {
    case 'M':
    case 'C':
    case 'D':
    case 'T':
    case 'P':
        return QStringLiteral("/ag") + NombresArchivo::patente(Archivo);
    case 'E':
    case 'B':
        return primera ? QString() : QStringLiteral("/qorout");
    case 'S':
        return primera ? QString() : QStringLiteral("/sagarpaout");
    case 'I':
        return primera ? QString() : QStringLiteral("/api_out");
    default:
        return {};
    }
}
