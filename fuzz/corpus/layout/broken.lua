local layout = { children = { { name = "a", x = 0x, children = { { 
