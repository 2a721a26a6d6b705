#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests), makes the demonstration database
# when there is none, and starts the program on it.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/instala.sh"
"$raiz/scripts/compila.sh" --solo-programa --target zuvuzo
demo="$raiz/demo"
if [ ! -f "$demo/bd/Revovidaz.mdb" ]; then
    "$raiz/db/crea_bd.sh" "$demo/bd" "$demo/datos" >/dev/null
    echo "Base de datos de demostración creada en $demo/bd"
fi
# Zuvuzo.ini: eight characters, then the database folder.
printf 'BDDATOS=%s\r\n' "$demo/bd" > "$raiz/build/bin/Zuvuzo.ini"
exec "$raiz/build/bin/zuvuzo" "$@"
