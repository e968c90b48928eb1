-- guild_event_panel: the screens of the guild-area events (flower giving, captain exchange, guild pack, limit challenge, plane fly, battlefield aid and its ranking, lantern teams and tasks, guild donation reward, world cup): a title, lines of figures, a list of rows (guild_event_row, 640 x 64, in "list") and up to three action buttons.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_info list btn_act1 btn_act1/btn_red btn_act1/txt_name btn_act2 btn_act2/btn_red btn_act2/txt_name btn_act3 btn_act3/btn_red btn_act3/txt_name btn_act4 btn_act4/btn_red btn_act4/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Event", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_info", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -480, y = 200, width = 960, height = 90 },
    { name = "list", type = "list", x = 0, y = -20, width = 660, height = 330 },
    { name = "btn_act1", type = "node", x = -220, y = -245, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -90, y = 0, width = 180, height = 40 },
    } },
    { name = "btn_act2", type = "node", x = 0, y = -245, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -90, y = 0, width = 180, height = 40 },
    } },
    { name = "btn_act3", type = "node", x = 220, y = -245, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -90, y = 0, width = 180, height = 40 },
    } },
    { name = "btn_act4", type = "node", x = 440, y = -245, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -90, y = 0, width = 180, height = 40 },
    } },
  },
}
return layout
