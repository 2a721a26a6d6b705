-- Schema of Revovidaz.mdb. The program creates no table: a database is made from this file.
-- Dates are ISO text (yyyy-MM-dd); yes/no values are integers, -1 for yes and 0 for no.

CREATE TABLE parametros (
    Patente        INTEGER NOT NULL,
    Agente         TEXT CHECK (length(Agente) <= 100),
    rasoc          TEXT CHECK (length(rasoc) <= 100),
    rfc            TEXT CHECK (length(rfc) <= 20),
    tipo_acceso    INTEGER,
    acc_tel        INTEGER,
    Host_Ras       TEXT CHECK (length(Host_Ras) <= 100),
    Host_Internet  TEXT CHECK (length(Host_Internet) <= 100),
    Host           TEXT CHECK (length(Host) <= 100),
    telefono       TEXT CHECK (length(telefono) <= 50),
    proxy          INTEGER,
    ip_proxy       TEXT CHECK (length(ip_proxy) <= 100),
    Password       TEXT CHECK (length(Password) <= 50),
    PassFTP        TEXT CHECK (length(PassFTP) <= 50),
    PassBan        TEXT CHECK (length(PassBan) <= 50),
    val_env        TEXT CHECK (length(val_env) <= 255),
    val_rec        TEXT CHECK (length(val_rec) <= 255),
    tra_env        TEXT CHECK (length(tra_env) <= 255),
    tra_rec        TEXT CHECK (length(tra_rec) <= 255),
    pag_env        TEXT CHECK (length(pag_env) <= 255),
    pag_rec        TEXT CHECK (length(pag_rec) <= 255),
    sag_env        TEXT CHECK (length(sag_env) <= 255),
    sag_rec        TEXT CHECK (length(sag_rec) <= 255),
    api_env        TEXT CHECK (length(api_env) <= 255),
    api_rec        TEXT CHECK (length(api_rec) <= 255),
    prof_env       TEXT CHECK (length(prof_env) <= 255),
    prof_rec       TEXT CHECK (length(prof_rec) <= 255),
    qor_valin      TEXT CHECK (length(qor_valin) <= 50),
    qor_valout     TEXT CHECK (length(qor_valout) <= 50),
    qor_valresp    TEXT CHECK (length(qor_valresp) <= 50),
    qor_pagin      TEXT CHECK (length(qor_pagin) <= 50),
    qor_pagout     TEXT CHECK (length(qor_pagout) <= 50),
    qor_pagin1     TEXT CHECK (length(qor_pagin1) <= 50),
    qor_pagout1    TEXT CHECK (length(qor_pagout1) <= 50),
    qor_sagin      TEXT CHECK (length(qor_sagin) <= 50),
    qor_sagout     TEXT CHECK (length(qor_sagout) <= 50),
    qor_update     TEXT CHECK (length(qor_update) <= 50),
    qor_apiin      TEXT CHECK (length(qor_apiin) <= 50),
    qor_apiout     TEXT CHECK (length(qor_apiout) <= 50),
    numfol_ini     INTEGER CHECK (typeof(numfol_ini) IN ('integer', 'null') AND numfol_ini BETWEEN -2147483648 AND 2147483647),
    numfol_fin     INTEGER CHECK (typeof(numfol_fin) IN ('integer', 'null') AND numfol_fin BETWEEN -2147483648 AND 2147483647),
    vererr         INTEGER,
    VerPar         INTEGER
);

-- Pending parameter changes, applied by start-up on their day.
CREATE TABLE actualizaciones (
    campo  INTEGER NOT NULL DEFAULT 0 CHECK (campo BETWEEN 0 AND 255),
    valor  TEXT NOT NULL CHECK (length(valor) <= 50),
    fecha  TEXT CHECK (fecha IS NULL OR date(fecha) = fecha)
);

-- Error catalogue. No key is relied on: a look-up takes the first row in the table's order.
CREATE TABLE erroresm (
    numero       INTEGER NOT NULL DEFAULT 0 CHECK (numero BETWEEN -2147483648 AND 2147483647),
    reg          INTEGER NOT NULL DEFAULT 0 CHECK (reg BETWEEN -32768 AND 32767),
    campo        INTEGER NOT NULL DEFAULT 0 CHECK (campo BETWEEN -32768 AND 32767),
    tipo_error   INTEGER NOT NULL DEFAULT 0 CHECK (tipo_error BETWEEN 0 AND 255),
    num_error    INTEGER NOT NULL DEFAULT 0 CHECK (num_error BETWEEN -32768 AND 32767),
    descripcion  TEXT NOT NULL CHECK (length(descripcion) <= 255),
    solucion     TEXT
);

CREATE TABLE tipo_errores (
    num_error   INTEGER NOT NULL CHECK (num_error BETWEEN 0 AND 255),
    tipo_error  TEXT NOT NULL CHECK (length(tipo_error) <= 25),
    CONSTRAINT tipo_errores_pk PRIMARY KEY (num_error)
);

CREATE TABLE erroresb (
    num_error    INTEGER NOT NULL DEFAULT 0 CHECK (num_error BETWEEN -32768 AND 32767),
    descripcion  TEXT NOT NULL CHECK (length(descripcion) <= 255),
    solucion     TEXT
);

CREATE TABLE erroress (
    numero       INTEGER NOT NULL DEFAULT 0 CHECK (numero BETWEEN -2147483648 AND 2147483647),
    tipo         INTEGER NOT NULL DEFAULT 0 CHECK (tipo BETWEEN -32768 AND 32767),
    codigo       INTEGER NOT NULL DEFAULT 0 CHECK (codigo BETWEEN -32768 AND 32767),
    descripcion  TEXT NOT NULL CHECK (length(descripcion) <= 255),
    solucion     TEXT
);

CREATE TABLE erroresa (
    num_error    INTEGER NOT NULL DEFAULT 0 CHECK (num_error BETWEEN -32768 AND 32767),
    descripcion  TEXT NOT NULL CHECK (length(descripcion) <= 255),
    solucion     TEXT
);

CREATE TABLE erroresc (
    tipo_error   INTEGER NOT NULL DEFAULT 0 CHECK (tipo_error BETWEEN 0 AND 255),
    num_error    INTEGER NOT NULL DEFAULT 0 CHECK (num_error BETWEEN -32768 AND 32767),
    descripcion  TEXT NOT NULL CHECK (length(descripcion) <= 255),
    solucion     TEXT
);

CREATE TABLE erroresd (
    reg          INTEGER NOT NULL DEFAULT 0 CHECK (reg BETWEEN -32768 AND 32767),
    campo        INTEGER NOT NULL DEFAULT 0 CHECK (campo BETWEEN -32768 AND 32767),
    tipo_error   TEXT NOT NULL CHECK (length(tipo_error) <= 2),
    consecutivo  TEXT NOT NULL CHECK (length(consecutivo) <= 3),
    descripcion  TEXT NOT NULL CHECK (length(descripcion) <= 255),
    solucion     TEXT
);

CREATE TABLE informacion (
    codigo  INTEGER NOT NULL DEFAULT 0 CHECK (codigo BETWEEN -32768 AND 32767),
    texto   TEXT NOT NULL CHECK (length(texto) <= 255)
);

-- Look-up keys of the catalogue, one statement a line: the program also runs these on a database
-- made before them. An index keeps rows of equal keys in the table's order; each look-up still says
-- "order by rowid".
CREATE INDEX IF NOT EXISTS erroresm_clave ON erroresm (tipo_error, num_error);
CREATE INDEX IF NOT EXISTS erroresb_clave ON erroresb (num_error);
CREATE INDEX IF NOT EXISTS erroress_clave ON erroress (tipo, codigo);
CREATE INDEX IF NOT EXISTS erroresa_clave ON erroresa (num_error);
CREATE INDEX IF NOT EXISTS erroresc_clave ON erroresc (num_error);
CREATE INDEX IF NOT EXISTS erroresd_clave ON erroresd (campo);
CREATE INDEX IF NOT EXISTS informacion_clave ON informacion (codigo);
