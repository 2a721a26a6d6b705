-- The single parameters row of a demonstration database. @DATOS@ is replaced by the folder that
-- holds the demonstration's local folders. Passwords are in their stored (scrambled) form:
-- FTP "demo", payment "Pago1", access password "MODEM1".
INSERT INTO parametros (
    Patente, Agente, rasoc, rfc, tipo_acceso, acc_tel, Host_Ras, Host_Internet, Host, telefono, proxy, ip_proxy,
    Password, PassFTP, PassBan,
    val_env, val_rec, tra_env, tra_rec, pag_env, pag_rec, sag_env, sag_rec, api_env, api_rec, prof_env, prof_rec,
    qor_valin, qor_valout, qor_valresp, qor_pagin, qor_pagout, qor_pagin1, qor_pagout1, qor_sagin, qor_sagout,
    qor_update, qor_apiin, qor_apiout, numfol_ini, numfol_fin, vererr, VerPar)
VALUES (
    1234, 'AGENTE ADUANAL DE DEMOSTRACIÓN', 'DEMOSTRACIÓN, S.C.', 'DEMO800101AAA', 1, 0,
    '127.0.0.1', '127.0.0.1', '127.0.0.1', '5550000000', 0, '',
    'X[QS\A', 'oqz}', '[mt}@',
    '@DATOS@/saai/envio', '@DATOS@/saai/recepcion', '@DATOS@/transito/envio', '@DATOS@/transito/recepcion',
    '@DATOS@/pago/envio', '@DATOS@/pago/recepcion', '@DATOS@/sagarpa/envio', '@DATOS@/sagarpa/recepcion',
    '@DATOS@/api/envio', '@DATOS@/api/recepcion', '@DATOS@/profepa/envio', '@DATOS@/profepa/recepcion',
    '/valin', '/valout', '/valresp', '/pagin', '/pagout', '/pagin1', '/pagout1', '/sagin', '/sagout',
    '/update', '/apiin', '/apiout', 1, 999999, 1, 0);
