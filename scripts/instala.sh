#!/usr/bin/env bash
# Installs with apt-get whatever the build, the program and the tests need and is missing.
set -euo pipefail
paquetes=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n libqt6sql6-sqlite libsqlite3-dev sqlite3
    libcurl4-openssl-dev zlib1g-dev mdbtools-dev qtkeychain-qt6-dev libgl1-mesa-dev
    libgtest-dev libgmock-dev python3-pyftpdlib poppler-utils fonts-dejavu-core fonts-liberation2 libbenchmark-dev libreoffice-writer-nogui catdoc)
faltan=()
for p in "${paquetes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
    echo "Instalando: ${faltan[*]}"
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${faltan[@]}" >/dev/null
fi
