-- A small SAMPLE of the error catalogue, for demonstration and tests only. The real catalogue
-- arrives from the association's server through the update run.
INSERT INTO tipo_errores (num_error, tipo_error) VALUES
    (1, 'ESTRUCTURA'), (2, 'CAMPO'), (3, 'CATALOGO'), (4, 'VALIDACIÓN');

INSERT INTO erroresm (numero, reg, campo, tipo_error, num_error, descripcion, solucion) VALUES
    (1, 501, 2, 3, 1, 'MUESTRA: el número de pedimento no corresponde a la patente.', 'Verifique la patente.'),
    (2, 0, 0, 1, 7, 'MUESTRA: estructura del registro inválida.', NULL),
    (3, 551, 5, 3, 7, 'MUESTRA: la fracción arancelaria no existe en la tarifa.', 'Consulte la tarifa vigente.');

INSERT INTO erroresb (num_error, descripcion, solucion) VALUES
    (7, 'MUESTRA: firma electrónica inválida o vencida.', 'Renueve la firma ante el banco.'),
    (8, 'MUESTRA: línea de captura ya pagada.', NULL);

INSERT INTO erroress (numero, tipo, codigo, descripcion, solucion) VALUES
    (1, 1, 15, 'MUESTRA: certificado fitosanitario no encontrado.', 'Capture el número de certificado.');

INSERT INTO erroresa (num_error, descripcion, solucion) VALUES
    (3, 'MUESTRA: buque no registrado en el puerto.', NULL);

INSERT INTO erroresc (tipo_error, num_error, descripcion, solucion) VALUES
    (2, 7, 'MUESTRA: CURP del importador no válida.', 'Corrija la CURP.');

INSERT INTO erroresd (reg, campo, tipo_error, consecutivo, descripcion, solucion) VALUES
    (5, 0, 'A', '1', 'MUESTRA: folio de carta cupo duplicado.', 'Solicite un folio nuevo.');

INSERT INTO informacion (codigo, texto) VALUES
    (5, 'MUESTRA: nueva versión del catálogo de errores disponible'),
    (7, 'MUESTRA: mantenimiento del servidor el sábado de 22:00 a 23:00 horas');
