#include "responses/logica/TipoRespuesta.h"
