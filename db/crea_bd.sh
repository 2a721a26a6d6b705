#!/usr/bin/env bash
# Creates a fresh Revovidaz.mdb: the schema, its single parameters row and a sample catalogue.
#   db/crea_bd.sh DESTINO_BD CARPETA_DATOS
# DESTINO_BD: the folder that will hold Revovidaz.mdb (it must not hold one yet).
# CARPETA_DATOS: the folder under which the row's local folders are made.
# The database holds the office's passwords: what this script makes is private to the user (files
# 0600, folders 0700). Folders that were there keep their permissions.
set -euo pipefail
umask 077
here=$(cd "$(dirname "$0")" && pwd)
destino=${1:?falta la carpeta de la base de datos}
datos=${2:?falta la carpeta de datos}
bd="$destino/Revovidaz.mdb"
if [ -e "$bd" ]; then
    echo "ya existe $bd" >&2
    exit 1
fi
mkdir -p "$destino" "$datos"
datos=$(cd "$datos" && pwd)
for t in saai transito pago sagarpa api profepa; do
    mkdir -p "$datos/$t/envio" "$datos/$t/recepcion"
done
escapado=$(printf '%s' "$datos" | sed -e "s/'/''/g" -e 's/[&|\\]/\\&/g')
{
    cat "$here/esquema.sql"
    sed "s|@DATOS@|$escapado|g" "$here/parametros_demo.sql"
    cat "$here/catalogo_muestra.sql"
} | sqlite3 -bail "$bd.nueva"
mv "$bd.nueva" "$bd"
echo "$bd"
