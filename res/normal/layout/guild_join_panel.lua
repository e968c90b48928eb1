-- guild_join_panel: the guild directory (GuildJoinPanel): the guilds page by page under the headings of their columns, the applied ones first, with apply and withdraw; the next page; a text entry (at edit_anchor) that names the guild to look up or to found, the search and founding buttons, and the last search result.
-- Rows are guild_join_item under "list".
-- names: background top_bar txt_title btn_close txt_head_name txt_head_level txt_head_count txt_head_declaration list txt_empty btn_more btn_more_txt btn_create btn_create_txt txt_search_result edit_anchor btn_search btn_search_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "top_bar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Guild directory", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    -- The headings of the rows' columns (guild_join_item): name, level, members, declaration.
    { name = "txt_head_name", type = "label", text = "panel_guild_join_head_name", size = 16, align = "left", color = 0xE6B422FF, x = -490, y = 250, width = 240, height = 26 },
    { name = "txt_head_level", type = "label", text = "panel_guild_join_head_level", size = 16, align = "left", color = 0xE6B422FF, x = -240, y = 250, width = 110, height = 26 },
    { name = "txt_head_count", type = "label", text = "panel_guild_join_head_count", size = 16, align = "left", color = 0xE6B422FF, x = -130, y = 250, width = 80, height = 26 },
    { name = "txt_head_declaration", type = "label", text = "panel_guild_join_head_declaration", size = 16, align = "left", color = 0xE6B422FF, x = -50, y = 250, width = 380, height = 26 },
    { name = "list", type = "node", x = 0, y = 200 },
    { name = "txt_empty", type = "label", text = "No guild yet", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = 15, width = 400, height = 30 },
    { name = "edit_anchor", type = "node", x = -340, y = -160 },
    { name = "btn_search", type = "btn", img_normal = "ui_common/common_btn_small_blue.png", img_down = "ui_common/common_btn_small_blue_press.png", x = -60, y = -160 },
    { name = "btn_search_txt", type = "label", text = "Search", size = 16, align = "center", color = 0xFFFFFFFF, x = -120, y = -160, width = 120, height = 28 },
    { name = "txt_search_result", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 20, y = -160, width = 400, height = 30 },
    { name = "btn_more", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -150, y = -250 },
    { name = "btn_more_txt", type = "label", text = "More guilds", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = -265, width = 200, height = 30 },
    { name = "btn_create", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 150, y = -250 },
    { name = "btn_create_txt", type = "label", text = "Found a guild", size = 20, align = "center", color = 0xFFFFFFFF, x = 50, y = -265, width = 200, height = 30 },
  },
}
return layout
