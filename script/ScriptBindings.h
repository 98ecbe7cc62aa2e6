#pragma once

struct lua_State;
class ScriptDisplay;

// Defines the globals setOverlay, setName and setAuthor in L. Each is a
// closure whose one upvalue is display, as a light userdata; display must
// outlive every call of them.
void RegisterScriptBindings(lua_State* L, ScriptDisplay* display);
