#pragma once

class wxDC;

// A placed object of a level: it reads its fields from one object record of
// a level data string and draws itself by copying rectangles out of a
// sprite sheet. The level map owns every object and releases it through
// this interface.
class LevelObject
{
public:
    virtual ~LevelObject() = default;

    // Which sprite sheet the object draws from: 0 for objects1.png,
    // 1 for objects2.png.
    virtual int GetSheetIndex() const { return 0; }

    // Draws onto target from the sheet selected into sheet; true when every
    // blit succeeded.
    virtual bool Draw(wxDC& target, wxDC& sheet) const = 0;

    // Reads the object's fields from its record: record points at the type
    // code, length is the record's size in bytes.
    virtual void Parse(const char* record, int length) = 0;
};
