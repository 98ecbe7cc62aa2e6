-- Shows a good level, then one whose turret record lacks its aim point.
function generate()
  coroutine.yield(string.rep("0", 713) .. "|5,36,36")
  return string.rep("0", 713) .. "|5,36,36!11,60,60"
end
