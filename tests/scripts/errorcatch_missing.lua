-- Removes errorcatch before generate fails.
errorcatch = nil

function generate()
  error("boom")
end
