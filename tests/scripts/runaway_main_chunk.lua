-- Never finishes its main chunk.
while true do
end

function generate()
end
