FakeBanner { atTop: false }
