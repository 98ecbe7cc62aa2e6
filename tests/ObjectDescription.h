#pragma once

#include <string>

class LevelObject;

// An object's kind and fields in record order as text, e.g.
// "5: m_x=100 m_y=200", so that a
// table of cases can state what a record should have become.
std::string DescribeObject(const LevelObject& object);

// Just the kind: "5", "1^", ..., or "none" for a null pointer.
std::string KindOf(const LevelObject* object);
