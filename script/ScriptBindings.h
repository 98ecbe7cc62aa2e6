#pragma once

struct lua_State;
class MainFrame;

// Defines the globals setOverlay, setName and setAuthor in L. Each is a
// closure whose one upvalue is frame, as a light userdata; frame must
// outlive every call of them.
void RegisterScriptBindings(lua_State* L, MainFrame* frame);
