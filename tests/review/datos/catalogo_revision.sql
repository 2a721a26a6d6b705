-- A small catalogue for the review window's tests: each entry answers one rule of the look-ups, with
-- decoys that a right look-up passes over.
insert into tipo_errores (num_error, tipo_error) values (3, 'Catálogo'), (4, 'Formato'), (5, 'Estructura');
insert into erroresm (numero, reg, campo, tipo_error, num_error, descripcion, solucion) values
    (1, 501, 2, 3, 1, 'El pedimento no corresponde a la patente', 'Verifique la patente del agente'),
    (2, 999, 9, 5, 7, 'Registro fuera de orden', null),
    (3, 10, 1, 8, 2, 'Tipo sin nombre', 'Nunca se muestra'),
    (4, 551, 3, 4, 2, 'Fracción arancelaria inválida en la señal', 'Corrija la fracción del año'),
    (5, 700, 1, 4, 2, 'Señuelo: mismo tipo y número, otro registro', 'No');
insert into erroresb (num_error, descripcion, solucion) values
    (5, 'Banco no autorizado', null), (7, 'Firma vencida', 'Genere una nueva firma');
insert into erroress (numero, tipo, codigo, descripcion, solucion) values
    (1, 15, 1, 'Señuelo: tipo y código al revés', 'No'),
    (2, 1, 15, 'Sin certificado fitosanitario', 'Tramite el certificado'),
    (3, 4, 2, 'Error del tipo cuatro', 'Uno'),
    (4, 3, 2, 'Error del tipo tres', 'Dos');
insert into erroresa (num_error, descripcion, solucion) values (3, 'Buque no registrado', 'Registre el buque');
insert into erroresc (tipo_error, num_error, descripcion, solucion) values
    (1, 7, 'Curp no válida en el padrón', 'Consulte el padrón');
insert into erroresd (reg, campo, tipo_error, consecutivo, descripcion, solucion) values
    (5, 3, '3', '01', 'Con cero nunca se encuentra', 'No'),
    (5, 0, '3', '1', 'Cualquier campo del registro', 'Revise el registro'),
    (7, 4, 'a', '5', 'Sólo el campo cuatro', null);
