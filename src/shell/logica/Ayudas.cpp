#include "shell/logica/Ayudas.h"

#include "platform/texto/CodigoWindows.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
        // In 64 bits no addend can overflow: a code, a position under 255 and any int.
        const qint64 nuevo = codigo ? qint64(*codigo) + signo * (qint64(i) + 1 + qint64(sumando)) : -1;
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
    // Looked at without following a link: a link is deleted itself, and the file it points to is
    // never touched, so a link planted in a shared folder cannot change another file's permissions.
    const QByteArray nativa = QFile::encodeName(ruta);
    struct stat info;
    if (ruta.isEmpty() || ::lstat(nativa.constData(), &info) != 0)
        return std::nullopt;
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
        return std::nullopt;
    // A read-only file is made writable first, as Windows needs; AT_SYMLINK_NOFOLLOW refuses a link
    // that took the file's place in between.
    if (S_ISREG(info.st_mode) && !(info.st_mode & S_IWUSR))
        ::fchmodat(AT_FDCWD, nativa.constData(), (info.st_mode & 07777) | S_IWUSR, AT_SYMLINK_NOFOLLOW);
    if (::unlink(nativa.constData()) != 0) {
        const int causa = errno;
        if (causa == ENOENT)
            return std::nullopt;
        const QString motivo = causa == EACCES || causa == EPERM ? QStringLiteral("permiso denegado")
                                                                 : QString::fromLocal8Bit(std::strerror(causa));
        return Error{NumeroError::PERMISO_DENEGADO,
                     QStringLiteral("No se pudo borrar el archivo '%1': %2").arg(ruta, motivo)};
    }
    return std::nullopt;
}
