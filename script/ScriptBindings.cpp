#include "script/ScriptBindings.h"

#include <cstring>
#include <exception>

#include <lua.hpp>

#include "script/ScriptDisplay.h"

// The functions that a generator script calls to act on its display. Each
// reads its first argument, performs one display operation and returns no
// values to the script.
//
// The interpreter is C: a Lua error unwinds with longjmp, which skips C++
// destructors, and a C++ exception must never unwind through its frames.
// So a binding reads its arguments before it creates any C++ object, runs
// the display operation inside a try block, and raises a Lua error only after
// every C++ object is gone.

namespace
{
ScriptDisplay* DisplayOf(lua_State* L)
{
    return static_cast<ScriptDisplay*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// The first argument's string form (a string, or a number converted by Lua),
// or null when it has none. Lua may raise an out-of-memory error here.
const char* TextArgument(lua_State* L)
{
    return lua_tostring(L, 1);
}

// Runs operation and turns a C++ exception that it throws into a Lua error
// raised on L.
template <typename Operation>
int CallDisplayOperation(lua_State* L, Operation operation)
{
    char failure[256];
    bool failed = false;
    try
    {
        operation();
    }
    catch (const std::exception& exception)
    {
        std::strncpy(failure, exception.what(), sizeof failure - 1);
        failure[sizeof failure - 1] = '\0';
        failed = true;
    }
    catch (...)
    {
        std::strcpy(failure, "unknown C++ exception");
        failed = true;
    }
    if (failed)
        return luaL_error(L, "%s", failure);
    return 0;
}

// Each binding hands its first argument's string form, or null when it has
// none, to one operation of the display.
template <void (ScriptDisplay::*operation)(const char*)>
int CallWithTextArgument(lua_State* L)
{
    const char* text = TextArgument(L);
    ScriptDisplay* display = DisplayOf(L);
    return CallDisplayOperation(L, [display, text] { (display->*operation)(text); });
}

const luaL_Reg kBindings[] = {
    {"setOverlay", CallWithTextArgument<&ScriptDisplay::SetOverlayText>},
    {"setName", CallWithTextArgument<&ScriptDisplay::SetLevelName>},
    {"setAuthor", CallWithTextArgument<&ScriptDisplay::SetLevelAuthor>},
    {nullptr, nullptr},
};
} // namespace

void RegisterScriptBindings(lua_State* L, ScriptDisplay* display)
{
    for (const luaL_Reg* binding = kBindings; binding->name; ++binding)
    {
        lua_pushlightuserdata(L, display);
        lua_pushcclosure(L, binding->func, 1);
        lua_setglobal(L, binding->name);
    }
}
