-- ui_worldbattle: the world campaign map's head-up display: the title and the
-- season's dates, the way home, the chapter map, the line-up, the one-key
-- fight and the quick sweep.
-- Screen, 1136 x 640 around the centre. Atlases: ui_mainworld_campaign, ui_common.
-- names: top top/txt_title top/btn_normal top/btn_special topRight shuoming txt_title bottom bottom/areaButton bottom/areaButton/btn bottom/areaButton/txt_mapButton bottom/btn_rank bottom/btn_rank/btn bottom/btn_rank/txt_rank bottom/btn_change bottom/btn_change/btn bottom/btn_change/txt_change bottom/btn_quick bottom/btn_quick/btn_red bottom/btn_quick/txt_name
local layout = {
  children = {
    { name = "top", type = "node", x = 0, y = 292, children = {
      { name = "top_bg", type = "sprite", img = "ui_mainworld_campaign/campaign_top_bg.png", x = 0, y = 0, width = 1136, height = 56 },
      { name = "txt_title", type = "label", text = "World campaign", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -250, y = 0, width = 500, height = 40 },
      { name = "btn_normal", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab.png", x = -400, y = 0 },
      { name = "btn_special", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab.png", x = -260, y = 0 },
    } },
    { name = "topRight", type = "btn", img_normal = "ui_common/common_btn_back.png", img_down = "ui_common/common_btn_back_press.png", x = 520, y = 292 },
    { name = "shuoming", type = "btn", img_normal = "ui_common/common_btn_help.png", img_down = "ui_common/common_btn_help_press.png", x = 450, y = 292 },
    { name = "txt_title", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -250, y = 250, width = 500, height = 28 },
    { name = "bottom", type = "node", x = 0, y = -262, children = {
      { name = "areaButton", type = "node", x = -470, y = 0, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_mapButton", type = "label", text = "Chapters", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_change", type = "node", x = 130, y = 0, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_change", type = "label", text = "Line-up", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_quick", type = "node", x = 300, y = 0, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Quick sweep", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_rank", type = "node", x = 470, y = 0, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_rank", type = "label", text = "One key", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
    } },
  },
}
return layout
