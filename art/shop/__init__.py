"""The rendered pictures of the shop: wares, icons, sceneries and the damage card's enemies."""
