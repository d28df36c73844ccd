"""The pictures of the menus, the shop, the HUD and the dialogues."""
