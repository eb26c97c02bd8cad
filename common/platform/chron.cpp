/*
 * Runs a callback and turns what it throws into text for report; an empty report swallows the
 * exception.
 */
#include "common/platform/chron.h"

#include <exception>

namespace plat {

void Chron(const std::function<void()>& f, const std::function<void(const std::string&)>& report)
{
    try {
        f();
    } catch (const std::exception& e) {
        if (report)
            report(e.what());
    } catch (...) {
        if (report)
            report("");
    }
}

}  // namespace plat
