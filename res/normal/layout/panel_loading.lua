-- panel_loading: the loading screen (LoadingUI) over the login picture: the bar's frame, the holder
-- of the bar that fills from its left edge, and its caption. Atlas: panel_choose_person/panel_loading.
-- Positions are from the screen centre.
-- names: loading_bg loading_exp txt_loading
local layout = {
  children = {
    { name = "loading_bg", type = "sprite", img = "panel_choose_person/loading_bg.png", x = 0, y = -250 },
    { name = "loading_exp", type = "node", x = 0, y = -250 },
    { name = "txt_loading", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = -220, width = 400, height = 28 },
  },
}
return layout
