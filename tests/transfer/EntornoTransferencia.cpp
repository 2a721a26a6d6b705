/*
 * Builds the state that the transfer tests start from: a database with one parameters row, the
 * shared state filled from that row, and the local folders on disk. The order matters, since the
 * database must be open before the row is loaded, and the row loaded before the password and the
 * folders are read from it.
 */
#include "EntornoTransferencia.h"

#include "shell/logica/Ayudas.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

EntornoTransferencia::EntornoTransferencia()
{
    m_rutaBd = BdPrueba::creaBase(m_dir.filePath(QStringLiteral("bd")), {BdPrueba::filaParametrosDemo(datos())});
    estado = std::make_unique<EstadoCompartido>(Ajustes(m_dir.filePath(QStringLiteral("ajustes")), false),
                                                MapaRutas(raizC(), programa()));
    EXPECT_EQ(estado->Conexion.abre(m_rutaBd), std::nullopt);
    EXPECT_EQ(estado->rsParametros.carga(estado->Conexion), std::nullopt);
    estado->Servidor = QStringLiteral("127.0.0.1");
    estado->NumPatente = PATENTE;
    estado->DiaJuliano = DIA;
    estado->ClaveFTP = QStringLiteral("demo");
    // The row holds the password encoded; it is decoded with the state's own sumando, which must
    // be the one used to encode it.
    estado->PassBanActual = *Decodifica_Cadena(estado->rsParametros.texto(u"PassBan"), estado->sumando());
    estado->ExigePassBan = QStringLiteral("N");
    estado->Dir_valin = estado->rsParametros.texto(u"qor_valin");
    estado->Dir_pagin = estado->rsParametros.texto(u"qor_pagin");
    estado->Dir_sagin = estado->rsParametros.texto(u"qor_sagin");
    estado->Dir_update = estado->rsParametros.texto(u"qor_update");
    estado->ajustes.ponSegundosConexion(5);
    estado->ajustes.ponSegundosInactividad(5);
    QDir().mkpath(estado->rutas.carpetaTrabajo());
    QDir().mkpath(programa());

    // Pairs each field number with the column that holds its folder. Tests find folders by number,
    // so a wrong pair here would send files to another type's folder.
    const struct
    {
        int campo;
        const char* columna;
    } CARPETAS[] = {{5, "val_env"},  {6, "val_rec"},  {9, "pag_env"},   {10, "pag_rec"},
                    {11, "sag_env"}, {12, "sag_rec"}, {19, "prof_env"}, {20, "prof_rec"}};
    campos.ponCampo(0, QString::number(PATENTE));
    for (const auto& c : CARPETAS) {
        const QString carpeta = estado->rsParametros.texto(QString::fromLatin1(c.columna));
        campos.ponCampo(c.campo, carpeta);
        QDir().mkpath(carpeta);
    }
}

QString EntornoTransferencia::datos(const QString& relativa) const
{
    const QString base = m_dir.filePath(QStringLiteral("datos"));
    // With no argument the base comes back without a trailing slash.
    return relativa.isEmpty() ? base : base + QLatin1Char('/') + relativa;
}

void EntornoTransferencia::escribe(const QString& carpeta, const QString& nombre, const QByteArray& contenido)
{
    BdPrueba::escribeArchivo(carpeta + QLatin1Char('/') + nombre, contenido);
}
