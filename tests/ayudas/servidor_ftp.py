"""FTP server for the tests: pyftpdlib on 127.0.0.1 and a free port, serving a temporary root.

Prints the port it got on its first line of output, then serves until it is killed (or its parent dies).
The accounts share one tree whose absolute folders are the server's ("/update", "/ag1234", ...), but each
logs in somewhere else (the broker in /ag<patente>, the update account in /update), so a client that
resolves a folder under its login folder finds nothing.

--falla selects a fault: "rechaza" refuses every login; "estanca" sends half of each downloaded file
and then nothing, keeping the connection open; "corta" sends half of each downloaded file and then
drops the data and control connections; "aborta" sends half of each downloaded file, then closes the
data connection and replies 426 on the control connection, which stays open; "corta-subida" takes the
first part of each upload and then drops the data and control connections; "estanca-subida" takes the
first part of each upload and then reads nothing more, keeping the connections open; "sin-fin" sends
bytes without end for each download.

--conexiones limits the connections from one address (421 past it); --sin-pasivo refuses PASV and
EPSV; --sin-activo accepts PORT and EPRT but cannot connect back, as behind a NAT; --activo-ajeno makes
the data connection of PORT and EPRT come from 127.0.0.2, as a third party would; --sin-borrado
refuses DELE.
"""

import argparse
import logging
import os
import socket
import sys
import warnings

warnings.simplefilter("ignore", DeprecationWarning)

from pyftpdlib.authorizers import AuthenticationFailed, DummyAuthorizer  # noqa: E402
from pyftpdlib.filesystems import FilesystemError  # noqa: E402
from pyftpdlib.handlers import ActiveDTP, DTPHandler, FTPHandler  # noqa: E402
from pyftpdlib.servers import FTPServer  # noqa: E402

PERMISOS = "elradfmwMT"


def lee_argumentos():
    p = argparse.ArgumentParser()
    p.add_argument("raiz")
    p.add_argument("--patente", default="1234")
    p.add_argument("--clave", default="demo")
    p.add_argument("--usuario-actualizacion", default="actualizador")
    p.add_argument("--clave-actualizacion", default="actualiza")
    p.add_argument("--servidor", action="append", default=[],
                   help="address of the real server when this one stands in for the proxy (repeatable)")
    p.add_argument("--carpeta", action="append", default=[], help="an extra server folder (repeatable)")
    p.add_argument("--puerto", type=int, default=0, help="the port to listen on; a free one when 0")
    p.add_argument("--falla",
                   choices=["rechaza", "estanca", "corta", "aborta", "corta-subida", "estanca-subida", "sin-fin"])
    p.add_argument("--conexiones", type=int, default=0, help="connections allowed from one address")
    p.add_argument("--sin-pasivo", action="store_true")
    p.add_argument("--sin-activo", action="store_true")
    p.add_argument("--activo-ajeno", action="store_true")
    p.add_argument("--sin-borrado", action="store_true")
    p.add_argument("--accesos", help="file that gets one line per login: the user name and ok or rechazado")
    return p.parse_args()


ARGS = lee_argumentos()


def anota_acceso(usuario, resultado):
    if ARGS.accesos:
        # Written before the reply goes out, so a client that has its answer finds the line.
        with open(ARGS.accesos, "a", encoding="utf-8") as f:
            f.write("%s %s\n" % (usuario, resultado))


class Autorizador(DummyAuthorizer):
    def validate_authentication(self, username, password, handler):
        if ARGS.falla == "rechaza":
            anota_acceso(username, "rechazado")
            raise AuthenticationFailed("Login refused.")
        try:
            super().validate_authentication(username, password, handler)
        except AuthenticationFailed:
            anota_acceso(username, "rechazado")
            raise


class ProductorCorte:
    """Last producer of a dropped download: ends the whole session once the part before it is out."""

    def __init__(self, sesion):
        self.sesion = sesion

    def more(self):
        self.sesion.ioloop.call_later(0, self.sesion.close)
        return b""


class ProductorAborto:
    """Last producer of an aborted download: closes the data connection with 426, the session goes on."""

    def __init__(self, canal):
        self.canal = canal

    def more(self):
        def aborta():
            self.canal._resp = ("426 Connection closed; transfer aborted.", logging.warning)
            self.canal.close()

        self.canal.ioloop.call_later(0, aborta)
        return b""


# What an upload that breaks off or stalls lets through.
PARTE_SUBIDA = 256 * 1024


class CanalDatos(DTPHandler):
    def handle_read(self):
        super().handle_read()
        if self.receive and self.tot_bytes_received >= PARTE_SUBIDA:
            if ARGS.falla == "corta-subida":
                self.file_obj.flush()
                self.cmd_channel.close()
            elif ARGS.falla == "estanca-subida":
                self.file_obj.flush()
                self.modify_ioloop_events(0)

    handle_read_event = handle_read


class DatosAjenos(ActiveDTP):
    """Connects back to the client from another loopback address than the session's."""

    def connect_af_unspecified(self, addr, source_address=None):
        return super().connect_af_unspecified(addr, ("127.0.0.2", 0))


def puerto_muerto():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    puerto = s.getsockname()[1]
    s.close()
    return puerto


class ProductorSinFin:
    def more(self):
        return b"\0" * 65536


class Sesion(FTPHandler):
    carpetas_ingreso = {}
    auth_failed_timeout = 0
    _parte = None

    def handle_auth_success(self, home, password, msg_login):
        anota_acceso(self.username, "ok")
        super().handle_auth_success(home, password, msg_login)
        self.fs.cwd = self.carpetas_ingreso.get(self.username, "/")

    def ftp_PASV(self, line):
        if ARGS.sin_pasivo:
            self.respond("550 Permission denied.")
            return
        super().ftp_PASV(line)

    def ftp_EPSV(self, line):
        if ARGS.sin_pasivo:
            self.respond("550 Permission denied.")
            return
        super().ftp_EPSV(line)

    def _make_eport(self, ip, port):
        # The address the client gave cannot be reached from here.
        super()._make_eport(ip, puerto_muerto() if ARGS.sin_activo else port)

    def ftp_RETR(self, file):
        if ARGS.falla == "sin-fin":
            self.push_dtp_data(ProductorSinFin(), isproducer=True, file=None, cmd="RETR")
            return file
        if ARGS.falla not in ("estanca", "corta", "aborta"):
            return super().ftp_RETR(file)
        try:
            with self.run_as_current_user(self.fs.open, file, "rb") as fd:
                datos = fd.read()
        except (EnvironmentError, FilesystemError) as err:
            self.respond("550 %s." % (err.strerror or str(err)))
            return None
        self._parte = datos[: len(datos) // 2]
        if self.data_channel is not None:
            self.respond("125 Data connection already open. Transfer starting.")
            self._envia_parte()
        else:
            self.respond("150 File status okay. About to open data connection.")
        return file

    def _on_dtp_connection(self):
        super()._on_dtp_connection()
        if self._parte is not None:
            self._envia_parte()

    def _envia_parte(self):
        canal, parte = self.data_channel, self._parte
        self._parte = None
        if parte:
            canal.push(parte)
        if ARGS.falla == "corta":
            canal.push_with_producer(ProductorCorte(self))
        elif ARGS.falla == "aborta":
            canal.push_with_producer(ProductorAborto(canal))


def vigila_padre(padre):
    if os.getppid() != padre:
        os._exit(0)


def main():
    logging.basicConfig(level=logging.WARNING, stream=sys.stderr)
    raiz = os.path.abspath(ARGS.raiz)
    broker = "ag" + ARGS.patente
    carpetas = ["update", broker, "qorout", "sagarpaout", "valin", "pagin", "sagin"]
    carpetas += [c.strip("/") for c in ARGS.carpeta]
    for carpeta in carpetas:
        os.makedirs(os.path.join(raiz, carpeta), exist_ok=True)

    autorizador = Autorizador()
    ingreso = {}
    cuentas = [(broker, ARGS.clave, "/" + broker),
               (ARGS.usuario_actualizacion, ARGS.clave_actualizacion, "/update")]
    for usuario, clave, carpeta in cuentas:
        for nombre in [usuario] + ["%s@%s" % (usuario, s) for s in (ARGS.servidor or ["127.0.0.1"])]:
            permisos = PERMISOS.replace("d", "") if ARGS.sin_borrado else PERMISOS
            autorizador.add_user(nombre, clave, raiz, perm=permisos)
            ingreso[nombre] = carpeta

    Sesion.authorizer = autorizador
    Sesion.carpetas_ingreso = ingreso
    Sesion.dtp_handler = CanalDatos
    if ARGS.activo_ajeno:
        Sesion.active_dtp = DatosAjenos
    servidor = FTPServer(("127.0.0.1", ARGS.puerto), Sesion)
    servidor.max_cons_per_ip = ARGS.conexiones
    print(servidor.address[1], flush=True)
    servidor.ioloop.call_every(0.5, vigila_padre, os.getppid())
    servidor.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
