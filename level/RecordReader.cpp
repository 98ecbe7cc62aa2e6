#include "level/RecordReader.h"

#include <algorithm>

#include "level/NumberScanner.h"

namespace
{
// The record's bytes, stopping early at a NUL so that a length that reaches
// past the string's end reads nothing beyond it.
std::string CopyRecord(const char* record, int length)
{
    const char* end = record + std::max(length, 0);
    return std::string(record, std::find(record, end, '\0'));
}
} // namespace

RecordReader::RecordReader(const char* record, int length, int prefixLength)
    : m_text(CopyRecord(record, length))
    , m_position(std::min(static_cast<std::size_t>(std::max(prefixLength, 0)), m_text.size()))
{
}

int32_t RecordReader::ReadInt()
{
    return ReadField(ScanInt);
}

double RecordReader::ReadDecimal()
{
    return ReadField(ScanDecimal);
}

template <typename Value>
Value RecordReader::ReadField(Value (*scan)(const char*&))
{
    SkipSeparator();
    const char* const start = m_text.c_str() + m_position;
    const char* cursor = start;
    const Value value = scan(cursor);
    m_position += static_cast<std::size_t>(cursor - start);
    return value;
}

void RecordReader::SkipSeparator()
{
    if (m_atFirstField)
        m_atFirstField = false;
    else if (m_position < m_text.size())
        ++m_position;
}
