"""The peer of the send and polling benchmark: the same transfers through ftplib, in one session.

    par_ftplib.py HOST PORT USER PASSWORD envia REMOTE_FOLDER LOCAL_FILE...
    par_ftplib.py HOST PORT USER PASSWORD recibe LOCAL_FOLDER REMOTE_PATH...

Prints the seconds from the connect to the end of the session. Each received file is written into
the local folder and synced to disk once, as the program stores an answer.
"""

import ftplib
import os
import sys
import time


def main():
    host, puerto, usuario, clave, modo, carpeta = sys.argv[1:7]
    nombres = sys.argv[7:]
    inicio = time.perf_counter()
    ftp = ftplib.FTP()
    ftp.connect(host, int(puerto))
    ftp.login(usuario, clave)
    if modo == "envia":
        for ruta in nombres:
            with open(ruta, "rb") as f:
                ftp.storbinary("STOR %s/%s" % (carpeta, os.path.basename(ruta)), f)
    else:
        for remoto in nombres:
            with open(os.path.join(carpeta, os.path.basename(remoto)), "wb") as f:
                ftp.retrbinary("RETR " + remoto, f.write)
                f.flush()
                os.fsync(f.fileno())
    ftp.quit()
    print("%.6f" % (time.perf_counter() - inicio))


if __name__ == "__main__":
    main()
