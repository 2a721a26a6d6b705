#include "shell/logica/Boletin.h"

#include "platform/texto/CodigoWindows.h"

Resultado<Boletin::Texto> Boletin::compone(const QByteArray& linea, const BaseDatos& bd)
{
    Texto resultado;
    resultado.texto = QStringLiteral("Información del ");
    QByteArray campo;
    for (char c : linea) {
        if (c != '|') {
            campo.append(c);
            continue;
        }
        ++resultado.campos;
        if (resultado.campos == 1) {
            resultado.texto += CodigoWindows::decodifica(campo);
        } else if (resultado.campos == 2) {
            resultado.texto += QStringLiteral(" a las ") + CodigoWindows::decodifica(campo) + QStringLiteral(" Horas");
        } else {
            resultado.texto += QStringLiteral(" - ");
            bool ok = false;
            const int codigo = campo.trimmed().toInt(&ok);
            if (!ok)
                return Error{NumeroError::TIPOS_NO_COINCIDEN,
                             QStringLiteral("No coinciden los tipos: el código de noticia '%1' no es un número entero.")
                                 .arg(CodigoWindows::decodifica(campo))};
            const auto rs = bd.consulta(QStringLiteral("select texto from informacion where codigo = ? order by rowid limit 1"), {codigo});
            if (!rs)
                return rs.error();
            if (!rs->vacio())
                resultado.texto += rs->texto(0, u"texto");
        }
        campo.clear();
    }
    return resultado;
}
