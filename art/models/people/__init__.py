"""The festival-goers. Every figure faces +X, and its left hand is on +Y."""
