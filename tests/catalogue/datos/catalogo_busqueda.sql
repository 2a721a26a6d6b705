-- A catalogue for the search tests: rows inserted out of their listed order, descriptions in mixed
-- case with accented letters, text keys in both cases.
INSERT INTO erroresm (numero, reg, campo, tipo_error, num_error, descripcion, solucion) VALUES
    (10, 502, 1, 3, 12, 'Acción no permitida', NULL),
    (11, 501, 3, 3, 12, 'ACCIÓN REPETIDA', NULL),
    (12, 501, 2, 3, 12, 'fecha inválida', 'Corrija la fecha'),
    (13, 0, 0, 1, 7, 'ESTRUCTURA', NULL),
    (14, 2, 2, 2, 2, 'CAMPO 2 A', NULL),
    (15, 600, 1, 4, 2, 'CAMPO2XA', NULL),
    (16, 501, 1, 3, 1, 'PAGADO AL 100%', NULL);

INSERT INTO erroresb (num_error, descripcion, solucion) VALUES
    (8, 'LÍNEA YA PAGADA', NULL),
    (7, 'firma vencida', NULL),
    (4, 'CUATRO', NULL),
    (2, 'DOS', NULL);

INSERT INTO erroress (numero, tipo, codigo, descripcion, solucion) VALUES
    (1, 1, 15, 'SIN CERTIFICADO', NULL),
    (2, 1, 3, 'ñandú', NULL),
    (3, 2, 1, 'OTRO TIPO', NULL);

INSERT INTO erroresa (num_error, descripcion, solucion) VALUES
    (3, 'buque no registrado', NULL),
    (1, 'MUELLE', NULL);

INSERT INTO erroresc (tipo_error, num_error, descripcion, solucion) VALUES
    (2, 7, 'CURP NO VÁLIDA', NULL),
    (1, 9, 'NORMATIVO', NULL),
    (2, 3, 'SINTÁCTICO', NULL);

INSERT INTO erroresd (reg, campo, tipo_error, consecutivo, descripcion, solucion) VALUES
    (5, 1, 'A', '9', 'NUEVE', NULL),
    (5, 1, 'A', '10', 'DIEZ', NULL),
    (5, 1, 'b', '1', 'OTRO TIPO', NULL),
    (4, 2, 'a', '3', 'REGISTRO ANTERIOR', NULL);
