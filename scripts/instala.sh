#!/usr/bin/env bash
# Installs with apt-get whatever the build, the program and the tests need and is missing.
set -euo pipefail
paquetes=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n libqt6sql6-sqlite libsqlite3-dev sqlite3
    libcurl4-openssl-dev zlib1g-dev mdbtools-dev qtkeychain-qt6-dev libgl1-mesa-dev
    libgtest-dev libgmock-dev python3-pyftpdlib proftpd-core poppler-utils fonts-dejavu-core fonts-liberation2
    libbenchmark-dev libreoffice-writer-nogui catdoc)
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
faltan=()
for p in "${paquetes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
    echo "Instalando: ${faltan[*]}"
    # The tests start their own FTP servers: no package starts a service of its own meanwhile.
    # Removed however the install ends, an interruption included.
    politica=/usr/sbin/policy-rc.d
    if [ ! -e "$politica" ]; then
        trap '$sudo_cmd rm -f "$politica"' EXIT
        printf '#!/bin/sh\nexit 101\n' | $sudo_cmd tee "$politica" >/dev/null
        $sudo_cmd chmod 755 "$politica"
    fi
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${faltan[@]}" >/dev/null
fi
# Nor does the proftpd installed here for the tests run as a service later; one the machine had
# before is left as it was.
if [[ " ${faltan[*]} " == *" proftpd-core "* ]]; then
    if [ -d /run/systemd/system ] && command -v systemctl >/dev/null; then
        $sudo_cmd systemctl disable --now proftpd >/dev/null 2>&1 || true
    elif [ -x /etc/init.d/proftpd ] && [ -s /run/proftpd.pid ]; then
        $sudo_cmd /etc/init.d/proftpd stop >/dev/null 2>&1 || true
    fi
fi
