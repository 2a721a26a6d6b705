#include "shell/logica/Ayudas.h"

#include "platform/texto/CodigoWindows.h"

#include <QFile>
#include <QFileInfo>

namespace
{
constexpr qsizetype LARGO_MAXIMO = 254;

Resultado<QString> desplaza(const QString& texto, int signo, int sumando)
{
    if (texto.size() > LARGO_MAXIMO)
        return Error{NumeroError::DESBORDAMIENTO, QStringLiteral("Desbordamiento: el texto tiene más de 254 caracteres.")};
    QString resultado;
    resultado.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const auto codigo = CodigoWindows::byteDe(texto[i]);
        const int nuevo = codigo ? int(*codigo) + signo * (int(i) + 1 + sumando) : -1;
        if (!codigo || nuevo < 0 || nuevo > 255)
            return Error{NumeroError::ARGUMENTO_INVALIDO,
                         QStringLiteral("Argumento no válido: el carácter %1 no se puede cifrar.").arg(i + 1)};
        resultado.append(CodigoWindows::caracter(static_cast<unsigned char>(nuevo)));
    }
    return resultado;
}
} // namespace

Resultado<QString> Codifica_Cadena(const QString& texto, int sumando)
{
    return desplaza(texto, +1, sumando);
}

Resultado<QString> Decodifica_Cadena(const QString& texto, int sumando)
{
    return desplaza(texto, -1, sumando);
}

qint16 Dia_Juliano(const QDate& fecha)
{
    return static_cast<qint16>(fecha.dayOfYear());
}

Resultado<Recordset> Abre_Recordset(const BaseDatos& conexion, const QString& consulta, const QVariantList& valores)
{
    return conexion.consulta(consulta, valores);
}

Fallo Borra_Archivo(const QString& ruta)
{
    const QFileInfo info(ruta);
    if (!info.isFile() && !info.isSymLink())
        return std::nullopt;
    QFile archivo(ruta);
    archivo.setPermissions(archivo.permissions() | QFile::WriteOwner);
    if (!archivo.remove())
        return Error{NumeroError::PERMISO_DENEGADO,
                     QStringLiteral("No se pudo borrar el archivo '%1': %2").arg(ruta, archivo.errorString())};
    return std::nullopt;
}
