#include "script/ScriptBindings.h"

#include <cstring>
#include <exception>

#include <lua.hpp>
#include <wx/textctrl.h>

#include "app/MainFrame.h"

// The functions that a generator script calls to act on the window. Each
// reads its first argument, performs one window operation and returns no
// values to the script.
//
// The interpreter is C: a Lua error unwinds with longjmp, which skips C++
// destructors, and a C++ exception must never unwind through its frames.
// So a binding reads its arguments before it creates any C++ object, runs
// the window operation inside a try block, and raises a Lua error only after
// every C++ object is gone.

namespace
{
MainFrame* FrameOf(lua_State* L)
{
    return static_cast<MainFrame*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// The first argument's string form (a string, or a number converted by Lua),
// or null when it has none. Lua may raise an out-of-memory error here.
const char* TextArgument(lua_State* L)
{
    return lua_tostring(L, 1);
}

// Scripts hand over UTF-8; text that is not valid UTF-8, and a missing
// text, become the empty string.
wxString DecodeUtf8(const char* text)
{
    return text ? wxString(text, wxConvUTF8) : wxString();
}

// Runs operation and turns a C++ exception that it throws into a Lua error
// raised on L.
template <typename Operation>
int CallWindowOperation(lua_State* L, Operation operation)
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

int SetOverlay(lua_State* L)
{
    const char* text = TextArgument(L);
    MainFrame* frame = FrameOf(L);
    // A value without a string form clears the overlay, as an empty text does.
    return CallWindowOperation(L, [frame, text] { frame->GetLevelMap()->SetOverlayText(text ? text : ""); });
}

// Puts the first argument, decoded from UTF-8, into the text field that
// field names.
int SetFieldText(lua_State* L, wxTextCtrl* (MainFrame::*field)())
{
    const char* text = TextArgument(L);
    MainFrame* frame = FrameOf(L);
    return CallWindowOperation(L, [frame, field, text] { (frame->*field)()->SetValue(DecodeUtf8(text)); });
}

int SetName(lua_State* L)
{
    return SetFieldText(L, &MainFrame::GetNameCtrl);
}

int SetAuthor(lua_State* L)
{
    return SetFieldText(L, &MainFrame::GetAuthorCtrl);
}

const luaL_Reg kBindings[] = {
    {"setOverlay", SetOverlay},
    {"setName", SetName},
    {"setAuthor", SetAuthor},
    {nullptr, nullptr},
};
} // namespace

void RegisterScriptBindings(lua_State* L, MainFrame* frame)
{
    for (const luaL_Reg* binding = kBindings; binding->name; ++binding)
    {
        lua_pushlightuserdata(L, frame);
        lua_pushcclosure(L, binding->func, 1);
        lua_setglobal(L, binding->name);
    }
}
