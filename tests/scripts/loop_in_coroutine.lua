-- Runs a loop of a million turns inside a coroutine that generate creates.
function generate()
  local co = coroutine.create(function()
    for i = 1, 1000000 do end
  end)
  coroutine.resume(co)
end
