"""Farms, bridges and camps. Each model stands on the origin with its front towards -Y."""
