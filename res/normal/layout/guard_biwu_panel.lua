-- guard_biwu_panel: the weekly tournament (GuardBiwuPanel): state, score, rank and fights left; the challenge, revenge and ranking tabs (rows guard_biwu_choudi_item); sign-up, refreshes, purchase, worship and the hall of honour.
-- Full-screen window. Atlases: ui_common.
-- names: background txt_title btn_close txt_state txt_score txt_rank txt_times txt_words txt_none huadong tab_1 tab_1/btn tab_1/txt_name tab_2 tab_2/btn tab_2/txt_name tab_3 tab_3/btn tab_3/txt_name btn_sign btn_sign/btn btn_sign/txt_name btn_refresh btn_refresh/btn btn_refresh/txt_name btn_refresh_charge btn_refresh_charge/btn btn_refresh_charge/txt_name btn_buy btn_buy/btn btn_buy/txt_name btn_worship btn_worship/btn btn_worship/txt_name btn_honour btn_honour/btn btn_honour/txt_name btn_exchange btn_exchange/btn btn_exchange/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 290, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "tab_1", type = "node", x = -460, y = 235, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "tab_2", type = "node", x = -300, y = 235, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "tab_3", type = "node", x = -140, y = 235, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_state", type = "label", text = "", size = 20, align = "left", color = 0xFFE9A5FF, x = 40, y = 235, width = 460, height = 32 },
    { name = "huadong", type = "list", x = -80, y = -20, width = 900, height = 420 },
    { name = "txt_none", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -380, y = -20, width = 600, height = 36 },
    { name = "txt_score", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 400, y = 170, width = 200, height = 30 },
    { name = "txt_rank", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 400, y = 135, width = 200, height = 30 },
    { name = "txt_times", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 400, y = 100, width = 200, height = 30 },
    { name = "btn_sign", type = "node", x = 490, y = 40, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_refresh", type = "node", x = 490, y = -20, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_refresh_charge", type = "node", x = 490, y = -80, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_buy", type = "node", x = 490, y = -140, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_worship", type = "node", x = 490, y = -200, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_honour", type = "node", x = 490, y = -260, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_exchange", type = "node", x = 320, y = -290, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Exchange", size = 20, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 36 },
    } },
    { name = "txt_words", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -460, y = -280, width = 760, height = 30 },
  },
}
return layout
