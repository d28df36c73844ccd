"""The five trucks. Each faces +X, with the middle of its wheelbase on the origin."""
