-- guard_goldisland_panel: the gold island (GuardGoldIslandPanel): a page of six islands of one sea with
-- their owners, helpers and occupation time, the player's own island and the one it helps, the sea and page
-- arrows, the help offer on another player's island, and the search, invite, extend and give-up buttons.
-- Panel, 1000 x 560. Atlases: panel_goldisland, ui_common.
-- names: background txt_title btn_close txt_sea txt_page txt_mine txt_help btn_prev_sea btn_prev_sea/btn btn_next_sea btn_next_sea/btn btn_prev_page btn_prev_page/btn btn_next_page btn_next_page/btn island_1 island_1/btn island_1/txt_name island_1/txt_owner island_1/txt_helper island_1/txt_time island_1/flag_mine island_1/btn_help island_1/btn_help/btn_blue island_1/btn_help/txt_name island_2 island_2/btn island_2/txt_name island_2/txt_owner island_2/txt_helper island_2/txt_time island_2/flag_mine island_2/btn_help island_2/btn_help/btn_blue island_2/btn_help/txt_name island_3 island_3/btn island_3/txt_name island_3/txt_owner island_3/txt_helper island_3/txt_time island_3/flag_mine island_3/btn_help island_3/btn_help/btn_blue island_3/btn_help/txt_name island_4 island_4/btn island_4/txt_name island_4/txt_owner island_4/txt_helper island_4/txt_time island_4/flag_mine island_4/btn_help island_4/btn_help/btn_blue island_4/btn_help/txt_name island_5 island_5/btn island_5/txt_name island_5/txt_owner island_5/txt_helper island_5/txt_time island_5/flag_mine island_5/btn_help island_5/btn_help/btn_blue island_5/btn_help/txt_name island_6 island_6/btn island_6/txt_name island_6/txt_owner island_6/txt_helper island_6/txt_time island_6/flag_mine island_6/btn_help island_6/btn_help/btn_blue island_6/btn_help/txt_name btn_search btn_search/btn_red btn_search/txt_name btn_invite btn_invite/btn_blue btn_invite/txt_name btn_delay btn_delay/btn_blue btn_delay/txt_name btn_cancel btn_cancel/btn_blue btn_cancel/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_goldisland/goldisland_bg.png", x = 0, y = 0, width = 1000, height = 560 },
    { name = "txt_title", type = "label", text = "Gold Island", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 240, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 250 },
    { name = "txt_sea", type = "label", text = "Sea", size = 22, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -410, y = 195, width = 160, height = 34 },
    { name = "txt_page", type = "label", text = "Page", size = 22, align = "center", color = 0xFFE9A5FF, shadow = 1, x = 230, y = 195, width = 160, height = 34 },
    { name = "btn_prev_sea", type = "node", x = -440, y = 210, children = {
      { name = "btn", type = "btn", img_normal = "panel_goldisland/goldisland_arrow_left.png", img_down = "panel_goldisland/goldisland_arrow_left_press.png", x = 0, y = 0 },
    } },
    { name = "btn_next_sea", type = "node", x = -220, y = 210, children = {
      { name = "btn", type = "btn", img_normal = "panel_goldisland/goldisland_arrow_right.png", img_down = "panel_goldisland/goldisland_arrow_right_press.png", x = 0, y = 0 },
    } },
    { name = "btn_prev_page", type = "node", x = 220, y = 210, children = {
      { name = "btn", type = "btn", img_normal = "panel_goldisland/goldisland_arrow_left.png", img_down = "panel_goldisland/goldisland_arrow_left_press.png", x = 0, y = 0 },
    } },
    { name = "btn_next_page", type = "node", x = 400, y = 210, children = {
      { name = "btn", type = "btn", img_normal = "panel_goldisland/goldisland_arrow_right.png", img_down = "panel_goldisland/goldisland_arrow_right_press.png", x = 0, y = 0 },
    } },
    { name = "island_1", type = "node", x = -330, y = 95, children = {
      { name = "btn", type = "btn", img_normal = "panel_goldisland/goldisland_card.png", img_down = "panel_goldisland/goldisland_card_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Island", size = 22, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -140, y = 55, width = 280, height = 34 },
      { name = "txt_owner", type = "label", text = "Owner", size = 18, align = "center", color = 0xFFFFFFFF, x = -140, y = 20, width = 280, height = 30 },
      { name = "txt_helper", type = "label", text = "Helper", size = 18, align = "center", color = 0xB0D8FFFF, x = -140, y = -10, width = 280, height = 30 },
      { name = "txt_time", type = "label", text = "00:00:00", size = 18, align = "center", color = 0x7CFC00FF, x = -140, y = -40, width = 280, height = 30 },
      { name = "flag_mine", type = "sprite", img = "panel_goldisland/goldisland_flag_mine.png", x = 115, y = 60 },
      { name = "btn_help", type = "node", x = 95, y = -66, children = {
        { name = "btn_blue", type = "btn", img_normal = "panel_goldisland/goldisland_btn_help.png", img_down = "panel_goldisland/goldisland_btn_help_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Help", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = -8, width = 110, height = 28 },
      } },
    } },
    { name = "island_2", type = "node", x = 0, y = 95, children = {
      { name = "btn", type = "btn", img_normal = "panel_goldisland/goldisland_card.png", img_down = "panel_goldisland/goldisland_card_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Island", size = 22, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -140, y = 55, width = 280, height = 34 },
      { name = "txt_owner", type = "label", text = "Owner", size = 18, align = "center", color = 0xFFFFFFFF, x = -140, y = 20, width = 280, height = 30 },
      { name = "txt_helper", type = "label", text = "Helper", size = 18, align = "center", color = 0xB0D8FFFF, x = -140, y = -10, width = 280, height = 30 },
      { name = "txt_time", type = "label", text = "00:00:00", size = 18, align = "center", color = 0x7CFC00FF, x = -140, y = -40, width = 280, height = 30 },
      { name = "flag_mine", type = "sprite", img = "panel_goldisland/goldisland_flag_mine.png", x = 115, y = 60 },
      { name = "btn_help", type = "node", x = 95, y = -66, children = {
        { name = "btn_blue", type = "btn", img_normal = "panel_goldisland/goldisland_btn_help.png", img_down = "panel_goldisland/goldisland_btn_help_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Help", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = -8, width = 110, height = 28 },
      } },
    } },
    { name = "island_3", type = "node", x = 330, y = 95, children = {
      { name = "btn", type = "btn", img_normal = "panel_goldisland/goldisland_card.png", img_down = "panel_goldisland/goldisland_card_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Island", size = 22, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -140, y = 55, width = 280, height = 34 },
      { name = "txt_owner", type = "label", text = "Owner", size = 18, align = "center", color = 0xFFFFFFFF, x = -140, y = 20, width = 280, height = 30 },
      { name = "txt_helper", type = "label", text = "Helper", size = 18, align = "center", color = 0xB0D8FFFF, x = -140, y = -10, width = 280, height = 30 },
      { name = "txt_time", type = "label", text = "00:00:00", size = 18, align = "center", color = 0x7CFC00FF, x = -140, y = -40, width = 280, height = 30 },
      { name = "flag_mine", type = "sprite", img = "panel_goldisland/goldisland_flag_mine.png", x = 115, y = 60 },
      { name = "btn_help", type = "node", x = 95, y = -66, children = {
        { name = "btn_blue", type = "btn", img_normal = "panel_goldisland/goldisland_btn_help.png", img_down = "panel_goldisland/goldisland_btn_help_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Help", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = -8, width = 110, height = 28 },
      } },
    } },
    { name = "island_4", type = "node", x = -330, y = -105, children = {
      { name = "btn", type = "btn", img_normal = "panel_goldisland/goldisland_card.png", img_down = "panel_goldisland/goldisland_card_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Island", size = 22, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -140, y = 55, width = 280, height = 34 },
      { name = "txt_owner", type = "label", text = "Owner", size = 18, align = "center", color = 0xFFFFFFFF, x = -140, y = 20, width = 280, height = 30 },
      { name = "txt_helper", type = "label", text = "Helper", size = 18, align = "center", color = 0xB0D8FFFF, x = -140, y = -10, width = 280, height = 30 },
      { name = "txt_time", type = "label", text = "00:00:00", size = 18, align = "center", color = 0x7CFC00FF, x = -140, y = -40, width = 280, height = 30 },
      { name = "flag_mine", type = "sprite", img = "panel_goldisland/goldisland_flag_mine.png", x = 115, y = 60 },
      { name = "btn_help", type = "node", x = 95, y = -66, children = {
        { name = "btn_blue", type = "btn", img_normal = "panel_goldisland/goldisland_btn_help.png", img_down = "panel_goldisland/goldisland_btn_help_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Help", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = -8, width = 110, height = 28 },
      } },
    } },
    { name = "island_5", type = "node", x = 0, y = -105, children = {
      { name = "btn", type = "btn", img_normal = "panel_goldisland/goldisland_card.png", img_down = "panel_goldisland/goldisland_card_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Island", size = 22, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -140, y = 55, width = 280, height = 34 },
      { name = "txt_owner", type = "label", text = "Owner", size = 18, align = "center", color = 0xFFFFFFFF, x = -140, y = 20, width = 280, height = 30 },
      { name = "txt_helper", type = "label", text = "Helper", size = 18, align = "center", color = 0xB0D8FFFF, x = -140, y = -10, width = 280, height = 30 },
      { name = "txt_time", type = "label", text = "00:00:00", size = 18, align = "center", color = 0x7CFC00FF, x = -140, y = -40, width = 280, height = 30 },
      { name = "flag_mine", type = "sprite", img = "panel_goldisland/goldisland_flag_mine.png", x = 115, y = 60 },
      { name = "btn_help", type = "node", x = 95, y = -66, children = {
        { name = "btn_blue", type = "btn", img_normal = "panel_goldisland/goldisland_btn_help.png", img_down = "panel_goldisland/goldisland_btn_help_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Help", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = -8, width = 110, height = 28 },
      } },
    } },
    { name = "island_6", type = "node", x = 330, y = -105, children = {
      { name = "btn", type = "btn", img_normal = "panel_goldisland/goldisland_card.png", img_down = "panel_goldisland/goldisland_card_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Island", size = 22, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -140, y = 55, width = 280, height = 34 },
      { name = "txt_owner", type = "label", text = "Owner", size = 18, align = "center", color = 0xFFFFFFFF, x = -140, y = 20, width = 280, height = 30 },
      { name = "txt_helper", type = "label", text = "Helper", size = 18, align = "center", color = 0xB0D8FFFF, x = -140, y = -10, width = 280, height = 30 },
      { name = "txt_time", type = "label", text = "00:00:00", size = 18, align = "center", color = 0x7CFC00FF, x = -140, y = -40, width = 280, height = 30 },
      { name = "flag_mine", type = "sprite", img = "panel_goldisland/goldisland_flag_mine.png", x = 115, y = 60 },
      { name = "btn_help", type = "node", x = 95, y = -66, children = {
        { name = "btn_blue", type = "btn", img_normal = "panel_goldisland/goldisland_btn_help.png", img_down = "panel_goldisland/goldisland_btn_help_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Help", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = -8, width = 110, height = 28 },
      } },
    } },
    { name = "txt_mine", type = "label", text = "Mine", size = 17, align = "left", color = 0xFFFFFFFF, x = -480, y = -200, width = 350, height = 30 },
    { name = "txt_help", type = "label", text = "Help", size = 17, align = "left", color = 0xFFFFFFFF, x = -480, y = -235, width = 350, height = 30 },
    { name = "btn_search", type = "node", x = 400, y = -225, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Search", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_invite", type = "node", x = 250, y = -225, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Invite", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_delay", type = "node", x = 100, y = -225, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Extend", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_cancel", type = "node", x = -50, y = -225, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Give up", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
