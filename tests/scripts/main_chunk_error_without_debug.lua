-- Removes the debug library that errorcatch needs, then fails in the main
-- chunk: reporting the error fails too.
debug = nil
error("failed while loading")
