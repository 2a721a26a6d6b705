/*
 * Checks how falloCurl turns a curl result, the FTP operation under way and a remote path into a
 * Fallo with a program error number. A table drives a single loop, and each row carries a note
 * that names the failing case. The success code is checked apart from the table, because it must
 * give an empty Fallo.
 */
#include "platform/ftp/ErroresFtp.h"

#include "ayudas/ImprimeQString.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

TEST(ErroresFtp, numeroDeCadaResultadoDeCurl)
{
    struct Caso
    {
        CURLcode codigo;
        OperacionFtp operacion;
        int numero;
        const char* nota;
    };
    // The number depends on the operation as well as on the curl code: CURLE_OPERATION_TIMEDOUT
    // gives SIN_CONEXION under Conexion but SIN_COMUNICACION under Recepcion. A change to one
    // row's mapping must therefore keep its sibling rows with the same code intact.
    const Caso casos[] = {
        {CURLE_LOGIN_DENIED, OperacionFtp::Conexion, NumeroFtp::ACCESO_NEGADO, "login refused"},
        {CURLE_LOGIN_DENIED, OperacionFtp::Recepcion, NumeroFtp::ACCESO_NEGADO, "login refused on a reconnection"},
        {CURLE_COULDNT_CONNECT, OperacionFtp::Conexion, NumeroFtp::SIN_CONEXION, "nobody listening"},
        {CURLE_COULDNT_RESOLVE_HOST, OperacionFtp::Conexion, NumeroFtp::SIN_CONEXION, "unknown host"},
        {CURLE_OPERATION_TIMEDOUT, OperacionFtp::Conexion, NumeroFtp::SIN_CONEXION, "connect time-out"},
        {CURLE_GOT_NOTHING, OperacionFtp::Conexion, NumeroFtp::SIN_CONEXION, "closed before the login"},
        {CURLE_OPERATION_TIMEDOUT, OperacionFtp::Recepcion, NumeroFtp::SIN_COMUNICACION, "stalled download"},
        {CURLE_PARTIAL_FILE, OperacionFtp::Recepcion, NumeroFtp::SIN_COMUNICACION, "dropped download"},
        {CURLE_RECV_ERROR, OperacionFtp::Envio, NumeroFtp::SIN_COMUNICACION, "dropped upload"},
        {CURLE_SEND_ERROR, OperacionFtp::Envio, NumeroFtp::SIN_COMUNICACION, "dropped while sending"},
        {CURLE_REMOTE_FILE_NOT_FOUND, OperacionFtp::Recepcion, NumeroFtp::NO_EXISTE, "missing file on download"},
        {CURLE_REMOTE_FILE_NOT_FOUND, OperacionFtp::Envio, NumeroFtp::FALLA, "1003 belongs to downloads only"},
        {CURLE_REMOTE_ACCESS_DENIED, OperacionFtp::Recepcion, NumeroFtp::FALLA, "missing folder is not a missing file"},
        {CURLE_REMOTE_ACCESS_DENIED, OperacionFtp::Envio, NumeroFtp::FALLA, "upload into a missing folder"},
        {CURLE_REMOTE_DISK_FULL, OperacionFtp::Envio, NumeroFtp::FALLA, "curl's 70 is not the locked-file 70"},
        {CURLE_UPLOAD_FAILED, OperacionFtp::Envio, NumeroFtp::FALLA, "upload refused"},
        {CURLE_ABORTED_BY_CALLBACK, OperacionFtp::Recepcion, NumeroFtp::CANCELADA, "cancelled"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nota);
        const Fallo f = falloCurl(caso.codigo, caso.operacion, QStringLiteral("/ag1234/k1234001.123"));
        // Stops here when the result is empty, since the checks below dereference it.
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->numero, caso.numero);
        // The description keeps curl's own code beside the mapped number, so CURLE_LOGIN_DENIED
        // must show "(código curl 67)" whatever numero says.
        EXPECT_TRUE(f->descripcion.contains(QStringLiteral("(código curl %1)").arg(int(caso.codigo))))
            << f->descripcion.toStdString();
        EXPECT_TRUE(f->descripcion.contains(QStringLiteral("/ag1234/k1234001.123")));
    }
    EXPECT_FALSE(falloCurl(CURLE_OK, OperacionFtp::Envio).has_value());
}
