#pragma once

#include "ayudas/AvisosGrabados.h"
#include "ayudas/ImprimeQString.h"
#include "ayudas/ServidorFtp.h"
#include "catalogue/logica/ActualizacionCatalogo.h"
#include "catalogue/logica/SalidaActualizacion.h"
#include "platform/ftp/ClienteFtpCurl.h"
#include "transfer/EntornoTransferencia.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

// For tests: the real Access editions of tests/catalogue/datos/ediciones and their archives.
namespace FixturasCatalogo
{
QString ruta(const QString& nombre);
QByteArray lee(const QString& nombre);
// ACTE0002.mdb with the usage-map row of table-definition page 2 (file offset 0x2037) set to 0xF9:
// libmdb dereferences a null usage map reading its catalogue.
QByteArray edicionQueRompeALibmdb();

// The seven tables of the complete edition ACTE0002, and their rows as its README lists them: "a|b|c"
// texts in the edition's order, "(null)" for no value.
QStringList tablas();
QStringList filasEdicion(const QString& tabla);
} // namespace FixturasCatalogo

// The scrambled form of a text, with the default addend.
QString cifra(const QString& texto);
// A push line: the fields each ended by "|", in Windows-1252.
QByteArray lineaPush(std::initializer_list<QString> campos);

// The rows of a table of the database file as "a|b|c" texts, in the table's order ("(null)" for no value).
QStringList filasTabla(const QString& rutaBd, const QString& tabla);

// For tests: the markers and result line of a run, its messages recorded.
class SalidaGrabada final : public SalidaActualizacion
{
public:
    explicit SalidaGrabada(Avisos& avisos) : m_avisos(avisos) {}

    void marca(int paso, Marcador marcador) override { marcadores[paso - 1] = int(marcador); }
    void ponResultado(const QString& texto) override { resultado = texto; }
    void muestra(Avisos::Icono icono, const QString& texto, const QString& titulo) override
    {
        m_avisos.muestra(icono, texto, titulo);
    }

    // The picture of each marker, 0 for none.
    QList<int> marcadores{0, 0, 0, 0};
    QString resultado;

private:
    Avisos& m_avisos;
};

// For tests: a real FTP server with the update account, and a real database with the demonstration row
// (vererr 1, VerPar 0) and the sample catalogue, on 17 December 2026.
class EntornoActualizacion
{
public:
    static inline const QDate HOY{2026, 12, 17};

    explicit EntornoActualizacion(OpcionesServidorFtp opciones = OpcionesServidorFtp());

    EstadoCompartido& estado() { return *entorno.estado; }
    // A fixture of the catalogue folder put into the server's update folder, under its name or another.
    void publica(const QString& fixtura, const QString& nombre = {}, const QString& carpeta = QStringLiteral("/update"));
    void ponEnServidor(const QString& nombre, const QByteArray& contenido,
                       const QString& carpeta = QStringLiteral("/update"));
    // The files in "C:\", folders left out.
    QStringList enC() const;
    QString enRaizC(const QString& nombre) const { return entorno.raizC() + QLatin1Char('/') + nombre; }
    QStringList columna(const QString& consulta) const { return entorno.columna(consulta); }
    QStringList filas(const QString& tabla) const { return filasTabla(entorno.rutaBd(), tabla); }
    int sesiones() const { return int(servidor.accesos().size()); }

    EntornoTransferencia entorno;
    ServidorFtp servidor;
    bool iniciado = false;
};

// For tests: the update run over the server of EntornoActualizacion, with recorded markers and messages.
class ActualizacionConServidor : public EntornoActualizacion
{
public:
    explicit ActualizacionConServidor(OpcionesServidorFtp opciones = OpcionesServidorFtp());

    // The run's control holds no session any more.
    bool sesionCerrada();

    AvisosGrabados avisos;
    SalidaGrabada salida{avisos};
    QDate hoy = HOY;
    // Run while a server operation waits, as events are, until it says it has done its part.
    std::function<bool()> durante;
    ClienteFtpCurl ftp;
    ActualizacionCatalogo actualizacion;
};
