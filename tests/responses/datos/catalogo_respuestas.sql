-- The catalogue entries that the answer fixtures of this folder look up, with decoys that a right
-- look-up passes over.
insert into tipo_errores (num_error, tipo_error) values (3, 'CATALOGO');
insert into erroresm (numero, reg, campo, tipo_error, num_error, descripcion) values
    (1, 501, 2, 3, 1, 'EL PEDIMENTO NO CORRESPONDE A LA PATENTE');
insert into erroresb (num_error, descripcion, solucion) values
    (5, 'BANCO NO AUTORIZADO', null), (7, 'FIRMA VENCIDA', 'Genere una nueva firma');
insert into erroress (numero, tipo, codigo, descripcion) values
    (1, 15, 1, 'SEÑUELO: TIPO Y CÓDIGO AL REVÉS'), (2, 1, 15, 'SIN CERTIFICADO FITOSANITARIO');
insert into erroresa (num_error, descripcion) values (3, 'BUQUE NO REGISTRADO');
insert into erroresc (tipo_error, num_error, descripcion) values
    (2, 7, 'CURP NO VALIDA EN EL PADRÓN'), (4, 99, 'CLASE DESCONOCIDA'), (1, 0, 'CLAVE CERO');
insert into erroresd (reg, campo, tipo_error, consecutivo, descripcion) values
    (5, 3, '3', '01', 'CON CERO NUNCA SE ENCUENTRA'),
    (5, 3, '3', '1', 'CAMPO TRES DEL REGISTRO'),
    (5, 0, '3', '1', 'CUALQUIER CAMPO, SEGUNDA'),
    (7, 0, 'a', '5', 'TIPO A, CUALQUIER CAMPO');
