#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// A failure as the program reports it: a number and a Spanish description.
struct Error
{
    int numero = 0;
    QString descripcion;

    // "Error No. <n>" and, on the next line, the description.
    QString texto() const;
};

// Run-time error numbers shared by several layers.
namespace NumeroError
{
constexpr int ARGUMENTO_INVALIDO = 5;
constexpr int DESBORDAMIENTO = 6;
constexpr int TIPOS_NO_COINCIDEN = 13;
constexpr int ARCHIVO_NO_ENCONTRADO = 53;
constexpr int DISCO_LLENO = 61;
constexpr int DISPOSITIVO_NO_DISPONIBLE = 68;
constexpr int PERMISO_DENEGADO = 70;
constexpr int RUTA_NO_ENCONTRADA = 76;
constexpr int USO_NULL = 94;
constexpr int SIN_REGISTRO = 3021;
constexpr int BD_NO_ENCONTRADA = 3024;
constexpr int BD_NO_ABRE = 3051;
constexpr int BD_CONSULTA = 3131;
} // namespace NumeroError

// Nothing on success, the error otherwise.
using Fallo = std::optional<Error>;

// A value or the error that kept it from being made.
template <typename T>
class Resultado
{
public:
    Resultado(T valor) : m_dato(std::move(valor)) {}
    Resultado(Error error) : m_dato(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_dato); }
    explicit operator bool() const { return ok(); }

    const T& valor() const& { return std::get<T>(m_dato); }
    T& valor() & { return std::get<T>(m_dato); }
    T&& valor() && { return std::get<T>(std::move(m_dato)); }
    const T& operator*() const& { return valor(); }
    T& operator*() & { return valor(); }
    const T* operator->() const { return &valor(); }
    T* operator->() { return &valor(); }

    const Error& error() const { return std::get<Error>(m_dato); }

private:
    std::variant<T, Error> m_dato;
};
