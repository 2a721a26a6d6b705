#pragma once

#include <QtGlobal>

namespace Comodines
{
// Whether the whole text matches a pattern of wildcards: "varios" takes any run of characters (none
// included), "uno" exactly one, any other character itself. Greedy, going back on a mismatch only to
// the last "varios": what an earlier one could still take, the last one takes too. At most
// text × pattern steps.
template<typename Texto, typename Caracter>
bool coincide(const Texto& texto, const Texto& patron, Caracter varios, Caracter uno)
{
    constexpr qsizetype NINGUNO = -1;
    qsizetype i = 0;
    qsizetype j = 0;
    // Just past the last "varios" seen, and the first character of the text it has not taken yet.
    qsizetype trasVarios = NINGUNO;
    qsizetype siguiente = 0;
    while (i < texto.size()) {
        if (j < patron.size() && patron[j] == varios) {
            trasVarios = ++j;
            siguiente = i;
        } else if (j < patron.size() && (patron[j] == uno || patron[j] == texto[i])) {
            ++i;
            ++j;
        } else if (trasVarios != NINGUNO) {
            j = trasVarios;
            i = ++siguiente;
        } else {
            return false;
        }
    }
    while (j < patron.size() && patron[j] == varios)
        ++j;
    return j == patron.size();
}
} // namespace Comodines
