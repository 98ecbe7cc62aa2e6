#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reads the numbers of one object record in record order, one byte apart.
//
// The record's bytes are copied into a string of their own before anything
// is scanned, so no field can run on into the next record or past the end of
// the level data string: a field whose text lies beyond the record's end
// reads as 0.
class RecordReader
{
public:
    // record points at the type code; length is the record's size in bytes
    // (a NUL ends it earlier). Reading starts prefixLength bytes in.
    RecordReader(const char* record, int length, int prefixLength);

    int32_t ReadInt();
    double ReadDecimal();

private:
    // Every field but the first sits one byte behind the previous one,
    // whatever that byte is.
    void SkipSeparator();

    // Runs scan on the next field and moves past what it read.
    template <typename Value>
    Value ReadField(Value (*scan)(const char*&));

    std::string m_text;
    std::size_t m_position;
    bool m_atFirstField = true;
};
