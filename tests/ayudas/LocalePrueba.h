#pragma once

#include <QLocale>

// For tests: the program's locale (QLocale()) for the length of a test, the earlier one back after.
class LocalePrueba final
{
public:
    explicit LocalePrueba(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocalePrueba() { QLocale::setDefault(m_anterior); }
    LocalePrueba(const LocalePrueba&) = delete;
    LocalePrueba& operator=(const LocalePrueba&) = delete;

private:
    QLocale m_anterior;
};
