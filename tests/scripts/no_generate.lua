-- Loads fine but leaves no generate function.
local unused = 1
