-- dock_myships_jn: the dock's card of one ship in the skill view: the ship and its three skills.
-- Card, 242 x 506. Atlases: ui_common, panel_parts.
-- names: ship_bg ship_name shangzhen shangzhen/bg shangzhen/comment ship_lvl ship_type ship_qua ship_qua/comment_1 ship_qua/start ship_img_bg ship_img skillbg jineng jineng/normal_skill jineng/normal_skill/bg jineng/normal_skill/skill_img jineng/normal_skill/txt_skill_name jineng/normal_skill/lvl jineng/normal_skill/lvl/bg jineng/normal_skill/lvl/number jineng/initiative_skill jineng/initiative_skill/bg jineng/initiative_skill/skill_img jineng/initiative_skill/txt_skill_name jineng/initiative_skill/lvl jineng/initiative_skill/lvl/bg jineng/initiative_skill/lvl/number jineng/flagship_skill jineng/flagship_skill/bg jineng/flagship_skill/skill_img jineng/flagship_skill/txt_skill_name jineng/flagship_skill/lvl jineng/flagship_skill/lvl/bg jineng/flagship_skill/lvl/number
local layout = {
  children = {
    { name = "ship_bg", type = "sprite", img = "ui_common/ship_card_bg.png", x = 0, y = 0, width = 242, height = 506 },
    { name = "ship_name", type = "node", x = -100, y = 225 },
    { name = "shangzhen", type = "node", x = 85, y = 225, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_corner_mark.png", x = 0, y = 0 },
      { name = "comment", type = "label", text = "\229\183\178\228\184\138\233\152\181", size = 18, align = "center", color = 0xFFFFFFFF, x = -32, y = 0, width = 64, height = 30 },
    } },
    { name = "ship_lvl", type = "label", text = "\231\173\137\231\186\167\239\188\154999", size = 20, align = "left", color = 0xFFFFFFFF, x = -100, y = 190, width = 120, height = 40 },
    { name = "ship_type", type = "node", x = -95, y = 160 },
    { name = "ship_qua", type = "node", x = 55, y = 160, children = {
      { name = "comment_1", type = "label", text = "\229\147\129\232\180\168\239\188\1549", size = 18, align = "left", color = 0xFFFFFFFF, x = -60, y = 0, width = 100, height = 30 },
      { name = "start", type = "sprite", img = "ui_common/star.png", x = 50, y = 0 },
    } },
    { name = "ship_img_bg", type = "node", x = 0, y = 60 },
    { name = "ship_img", type = "node", x = 0, y = 60 },
    { name = "skillbg", type = "sprite", img = "panel_parts/panel_parts_skill_bg.png", x = 0, y = -140, width = 159, height = 160 },
    { name = "jineng", type = "node", x = 0, y = -130, width = 349, height = 268.05, children = {
      { name = "normal_skill", type = "node", x = 0, y = 60, width = 200, height = 126, children = {
        { name = "bg", type = "sprite", img = "panel_parts/panel_parts_skill_frame.png", x = 0, y = 0, width = 89, height = 89 },
        { name = "skill_img", type = "node", x = 0, y = 0 },
        { name = "txt_skill_name", type = "label", text = "\230\138\128\232\131\189\229\144\141\231\167\176", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = -55, width = 110, height = 24 },
        { name = "lvl", type = "node", x = -35, y = 35, children = {
          { name = "bg", type = "sprite", img = "panel_parts/panel_parts_skill_lvl_bg.png", x = 0, y = 0, width = 43, height = 28 },
          { name = "number", type = "label", text = "999", size = 16, align = "center", color = 0xFFFFFFFF, x = -21.5, y = 0, width = 43, height = 28 },
        } },
      } },
      { name = "initiative_skill", type = "node", x = -55, y = -60, width = 200, height = 126, children = {
        { name = "bg", type = "sprite", img = "panel_parts/panel_parts_skill_frame.png", x = 0, y = 0, width = 89, height = 89 },
        { name = "skill_img", type = "node", x = 0, y = 0 },
        { name = "txt_skill_name", type = "label", text = "\230\138\128\232\131\189\229\144\141\231\167\176", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = -55, width = 110, height = 24 },
        { name = "lvl", type = "node", x = -35, y = 35, children = {
          { name = "bg", type = "sprite", img = "panel_parts/panel_parts_skill_lvl_bg.png", x = 0, y = 0, width = 43, height = 28 },
          { name = "number", type = "label", text = "999", size = 16, align = "center", color = 0xFFFFFFFF, x = -21.5, y = 0, width = 43, height = 28 },
        } },
      } },
      { name = "flagship_skill", type = "node", x = 55, y = -60, width = 200, height = 126, children = {
        { name = "bg", type = "sprite", img = "panel_parts/panel_parts_skill_frame.png", x = 0, y = 0, width = 89, height = 89 },
        { name = "skill_img", type = "node", x = 0, y = 0 },
        { name = "txt_skill_name", type = "label", text = "\230\138\128\232\131\189\229\144\141\231\167\176", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = -55, width = 110, height = 24 },
        { name = "lvl", type = "node", x = -35, y = 35, children = {
          { name = "bg", type = "sprite", img = "panel_parts/panel_parts_skill_lvl_bg.png", x = 0, y = 0, width = 43, height = 28 },
          { name = "number", type = "label", text = "999", size = 16, align = "center", color = 0xFFFFFFFF, x = -21.5, y = 0, width = 43, height = 28 },
        } },
      } },
    } },
  },
}
return layout
